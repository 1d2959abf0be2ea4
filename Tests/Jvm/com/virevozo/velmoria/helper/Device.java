package com.virevozo.velmoria.helper;

import com.virevozo.velmoria.Main;
import com.virevozo.velmoria.util.FBUtil;
import java.lang.ref.WeakReference;
import java.util.ArrayList;

public final class Device {
    private static final ArrayList<WeakReference<Object>> crossed = new ArrayList<>();
    private static String clipboard = "";

    /** Notes an object that the library has had a reference to. */
    public static <T> T watch(T object) {
        crossed.add(new WeakReference<>(object));
        return object;
    }

    public static int countLeaks() {
        System.gc();
        return (int) crossed.stream().filter(reference -> reference.get() != null).count();
    }

    public static String getLanguage() { return "unknown"; }

    public static String getUid() { return null; }

    public static String getVersionName() { throw new IllegalStateException(); }

    public static int getVersionCode() { return 42; }

    public static int clipboardLength() { return clipboard.codePointCount(0, clipboard.length()); }

    public static String clipboardGetText() { return watch(new String(clipboard)); }

    public static void clipboardSetText(String text) { clipboard = new String(watch(text)); }

    public static void sendMessage(String code, String a, String b, String c) throws InterruptedException {
        Main.onAnotherThread(() -> FBUtil.nativeCallCpp("PAY", "coin:" + code));
    }
}
