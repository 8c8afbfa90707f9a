package com.tavo.engine;

/** Stands in for the engine's Android host. An activity is only its name. */
public class Player {
    public static StringBuilder currentActivity;

    public static void open(String name) { currentActivity = new StringBuilder(name); }
}
