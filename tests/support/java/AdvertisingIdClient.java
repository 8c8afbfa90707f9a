package com.google.android.gms.ads.identifier;

/** Stands in for the device's provider. The activity's name is the identifier, or says what goes wrong. */
public class AdvertisingIdClient {
    public static class Info {
        private final String id;

        Info(String id) { this.id = id; }

        public String getId() { return id; }
    }

    public static Info getAdvertisingIdInfo(StringBuilder activity) {
        final String name = activity.toString();
        if (name.equals("error")) throw new IllegalStateException("The provider is not installed.");
        return name.equals("no info") ? null : new Info(name.equals("no id") ? null : name);
    }
}
