package org.flankfist.test;

/** Static methods that show how values and failures cross the JNI host. */
public final class Probe {
    private Probe() {}

    public static int counter = 41;

    public static String echo(String text) {
        return text;
    }

    public static String describe(int i, long l, float f, boolean b) {
        return i + " " + l + " " + f + " " + b;
    }

    public static long sum(long[] values) {
        long total = 0;
        for (long v : values) total += v;
        return total;
    }

    public static int[] twice(int[] values) {
        int[] out = new int[values.length];
        for (int i = 0; i < values.length; i++) out[i] = 2 * values[i];
        return out;
    }

    public static String[] reversed(String[] values) {
        String[] out = new String[values.length];
        for (int i = 0; i < values.length; i++) out[i] = values[values.length - 1 - i];
        return out;
    }

    public static int fail(String why) {
        throw new IllegalStateException(why);
    }

    /** Fails while the failure itself is being told: its text cannot be had. */
    public static void failBadly() {
        throw new RuntimeException() {
            private static final long serialVersionUID = 1L;

            @Override
            public String toString() {
                throw new UnsupportedOperationException("no text");
            }
        };
    }
}
