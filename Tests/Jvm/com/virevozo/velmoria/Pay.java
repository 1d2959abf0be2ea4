package com.virevozo.velmoria;

import com.virevozo.velmoria.helper.Device;

public final class Pay {
    static native boolean nativePaySuccess(String orderId, String productId, String method, String currency,
                                           String unused, int unused2, int unused3, String data, String signature);

    public static void payClicked(String productId) throws InterruptedException {
        String data = "{\"orderId\":\"jvm-1\",\"productId\":\"" + productId + "\"}";
        Main.onAnotherThread(() -> nativePaySuccess("jvm-1", productId, "google", "EUR", null, 0, 0, data, "signed"));
    }

    public static void consumeOrderInGoogle(String productId) { Device.clipboardSetText("consumed " + productId); }
}
