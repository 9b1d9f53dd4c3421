package com.trevask.shared;

import java.nio.charset.StandardCharsets;

/** The least that a Java shell must be. It answers each signal from a thread of its own. */
public final class Plugin {
    private static final int PURCHASE = 2020;
    private static final int MAIL = 2160;
    private static final int QUIT = 2170;

    public static native void notifySignal(int code, byte[] payload);

    public static void load(String library) {
        System.load(library);
    }

    public static void sendSignal(int code, byte[] payload) throws InterruptedException {
        final byte[] answer = answerTo(code, payload);
        final Thread shell = new Thread(() -> notifySignal(code, answer));
        shell.start();
        shell.join();
    }

    /** Unless the code has a case, the answer is the number of bytes that came and then those bytes. */
    private static byte[] answerTo(int code, byte[] payload) {
        switch (code) {
        case QUIT:
            return null;
        case PURCHASE:
            return "[smap:[:cut".getBytes(StandardCharsets.UTF_8);
        case MAIL:
            throw new IllegalStateException("there is no mail program");
        default:
            final String text = new String(payload, StandardCharsets.UTF_8);
            return ("[list:[i4:" + payload.length + "]" + text + "]").getBytes(StandardCharsets.UTF_8);
        }
    }
}
