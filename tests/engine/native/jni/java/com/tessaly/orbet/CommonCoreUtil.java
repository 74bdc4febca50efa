package com.tessaly.orbet;

import org.flankfist.engine.NativeBridge;

/**
 * Plays the app's bridge class in the JNI tests. A share answers later, as the share dialog does:
 * from a thread of its own, through the native bridge, to "CallbackHandler".
 */
public final class CommonCoreUtil {
    private CommonCoreUtil() {}

    public static String GetBuildBrand() {
        return "Flankfist";
    }

    public static float getMemory() {
        return 1.5f;
    }

    public static void startShareFB(String title, String url) throws InterruptedException {
        Thread dialog = new Thread(() -> NativeBridge.sendMessage("CallbackHandler", "ShareSuc", title + " " + url));
        dialog.start();
        dialog.join();
    }
}
