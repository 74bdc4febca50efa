package org.flankfist.engine;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Plays the host activity in the JNI tests: the engine player class with its static
 * "currentActivity", answering the game's questions from fields a test sets and recording every
 * call it receives as "name(arguments)".
 */
public final class PlayerActivity {
    public static PlayerActivity currentActivity = new PlayerActivity();

    public boolean adTest = true;
    public boolean umDebug = false;
    public String googleAdsId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    private final List<String> calls = new ArrayList<>();

    /** The recorded calls, oldest first, one a line; the record is then emptied. */
    public static String takeCalls() {
        String text = String.join("\n", currentActivity.calls);
        currentActivity.calls.clear();
        return text;
    }

    private <T> T answer(String call, T value) {
        calls.add(call);
        return value;
    }

    public boolean getIsAdTest() {
        return answer("getIsAdTest()", adTest);
    }

    public boolean getIsUmDebug() {
        return answer("getIsUmDebug()", umDebug);
    }

    public String getGoogleAdsID() {
        return answer("getGoogleAdsID()", googleAdsId);
    }

    public String getVersion() {
        return answer("getVersion()", null);
    }

    public void fireBaseOnEvent(String name, String[] keys, String[] values) {
        calls.add("fireBaseOnEvent(" + name + ", " + Arrays.toString(keys) + ", " + Arrays.toString(values) + ")");
    }

    public boolean showVibrator(long[] pattern) {
        calls.add("showVibrator(" + Arrays.toString(pattern) + ")");
        return true;
    }

    public boolean request(int position) {
        calls.add("request(" + position + ")");
        return position >= 0;
    }

    /** Stands for a system service the game asks for by name. */
    public Object getSystemService(String name) {
        calls.add("getSystemService(" + name + ")");
        return "vibrator".equals(name) ? new Vibrator() : null;
    }

    /** The vibrator service and the effects it plays, as the vibration code uses them. */
    public static final class Vibrator {
        public void vibrate(Effect effect) {
            currentActivity.calls.add("vibrate(" + effect + ")");
        }
    }

    public static class Effect {
        public static Effect createOneShot(long ms, int amplitude) {
            return new OneShot(ms, amplitude);
        }
    }

    /** An effect's own class is a subclass, as on the device. */
    static final class OneShot extends Effect {
        private final long ms;
        private final int amplitude;

        OneShot(long ms, int amplitude) {
            this.ms = ms;
            this.amplitude = amplitude;
        }

        @Override
        public String toString() {
            return "OneShot(" + ms + ", " + amplitude + ")";
        }
    }
}
