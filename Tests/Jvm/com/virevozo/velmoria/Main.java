package com.virevozo.velmoria;

/** Just enough of an app to load the library and to talk to it. What it hears, it puts on the clipboard. */
public final class Main {
    private static final Main INSTANCE = new Main();

    public static Main getInstance() { return INSTANCE; }

    public static void load(String library) { System.load(library); }

    public static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    public void updateURL(String url) { com.virevozo.velmoria.helper.Device.clipboardSetText("page " + url); }
}
