package com.virevozo.velmoria.util;

import com.virevozo.velmoria.Main;
import com.virevozo.velmoria.helper.Device;
import java.util.ArrayList;

public final class FBUtil {
    public static native void nativeCallCpp(String type, String data);

    static native void nativeSendFriendsList(ArrayList<FBFriendPoj> friends);

    /** Hands the list straight back. */
    public static void sendFriendRequest(ArrayList<FBFriendPoj> friends, String message) throws InterruptedException {
        Device.watch(friends).forEach(Device::watch);
        Main.onAnotherThread(() -> nativeSendFriendsList(friends));
    }
}
