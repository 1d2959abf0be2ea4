package com.virevozo.velmoria.util;

public final class FBFriendPoj {
    private String userid;

    public String getUserid() { return userid; }

    public void setUserid(String id) { userid = id; }

    public String getUsername() { return "\uD83D\uDC04 " + userid; }
}
