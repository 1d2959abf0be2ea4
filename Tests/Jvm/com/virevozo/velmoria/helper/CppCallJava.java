package com.virevozo.velmoria.helper;

public final class CppCallJava {
    public static String getPayCmd() { return "GooglePayCmd"; }
}
