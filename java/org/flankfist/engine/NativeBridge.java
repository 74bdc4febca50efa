package org.flankfist.engine;

/**
 * The app's way back to the game: a message for a receiver the game registered by name (the
 * scene object "CallbackHandler" for shares, an ad adapter's callback object), with the message's
 * name and one text argument. The game's native side registers the method when its JNI host is
 * made.
 */
public final class NativeBridge {
    private NativeBridge() {}

    /**
     * Any thread. The game handles the message on its main thread, after the messages sent before
     * it; a null text arrives as an empty one.
     */
    public static native void sendMessage(String receiver, String message, String argument);
}
