package com.virevozo.velmoria.util;

public final class DeviceUtil {
    public static float getScaledTouchSlop() { return 12.5f; }

    public static boolean isNetworkAvailable() { return true; }

    public static boolean isBackgroundToForeground() { return false; }
}
