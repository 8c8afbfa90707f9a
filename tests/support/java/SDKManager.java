package com.tavo.sdk;

/** Stands in for a store channel's singleton, and notes the requests that it gets. */
public class SDKManager {
    private static final SDKManager instance = new SDKManager();
    private static String calls = "";

    public static SDKManager getInstance() { return instance; }

    public static String takeCalls() {
        final String taken = calls;
        calls = "";
        return taken;
    }

    private static void note(String call) { calls += call + ";"; }

    public void init() { note("init"); }
    public void checkUpdate() { note("checkUpdate"); }
    public void login(String account) { note("login " + account); }
    public void login(int type, String account) { note("login " + type + " " + account); }
    public void logout() { note("logout"); }
    public void showFloatWindow() { note("showFloatWindow"); }
    public void hideFloatWindow() { note("hideFloatWindow"); }
    public void pushPlayerInfo(String json) { note("pushPlayerInfo " + json); }
    public void exitGame() { note("exitGame"); }

    public String getDeviceID() {
        note("getDeviceID");
        return "phone";
    }

    public boolean isSupport(String method) { return method.equals("share"); }
    public String getUserID() { return "ann"; }
    public String getVersionCode() { return null; }
    public String getChannelName() { return "Orchard"; }
    public int getChannelID() { return 7; }
    public int getNetworkID() { return 1; }
    public int getProvinceId() { return 2; }
    public int getCityId() { return 3; }
}
