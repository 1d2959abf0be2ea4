package com.virevozo.velmoria.engine;

/** What the GL view passes on: one finger in pixels from the top-left corner, the back key and the app's pauses. */
public final class Surface {
    static native void nativeTouchesBegin(int[] ids, float[] xs, float[] ys);
    static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    static native void nativeTouchesEnd(int[] ids, float[] xs, float[] ys);
    static native void nativeBackKey();
    static native boolean nativeHasEnded();
    static native void nativeOnPause();
    static native void nativeOnResume();

    private static final int FINGER = 5;

    public static void down(float x, float y) { nativeTouchesBegin(new int[] {FINGER}, new float[] {x}, new float[] {y}); }

    public static void move(float x, float y) { nativeTouchesMove(new int[] {FINGER}, new float[] {x}, new float[] {y}); }

    public static void up(float x, float y) { nativeTouchesEnd(new int[] {FINGER}, new float[] {x}, new float[] {y}); }

    public static void back() { nativeBackKey(); }

    public static boolean hasEnded() { return nativeHasEnded(); }

    public static void pause() { nativeOnPause(); }

    public static void resume() { nativeOnResume(); }
}
