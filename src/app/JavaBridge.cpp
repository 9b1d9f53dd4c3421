// The shell on a phone is the Java class com.trevask.shared.Plugin:
//
//     static void sendSignal(int code, byte[] payload);           // the game calls it
//     static native void notifySignal(int code, byte[] payload);  // the shell calls it

#include "foundation/log.h"
#include "services/shell/Plugin.h"

#include <jni.h>

namespace {

constexpr jint JniVersion = JNI_VERSION_1_6;

/// The calling thread's way into Java. A thread that Java does not know is attached for as long as it lives.
class JavaThread {
public:
    explicit JavaThread(JavaVM* machine) : machine(machine)
    {
        void* found = nullptr;
        if (machine->GetEnv(&found, JniVersion) == JNI_EDETACHED)
            attached = machine->AttachCurrentThread(&found, nullptr) == JNI_OK;
        env = static_cast<JNIEnv*>(found);
    }

    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    ~JavaThread()
    {
        if (attached)
            machine->DetachCurrentThread();
    }

    /// Null if Java refuses the thread.
    JNIEnv* getEnv() const { return env; }

private:
    JavaVM* machine;
    JNIEnv* env = nullptr;
    bool attached = false;
};

/// Whether there was an exception. No further call into Java is allowed while one is pending.
bool clearException(JNIEnv* env)
{
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

struct JavaShell {
    JavaVM* machine;
    /// A global reference, held until the process ends.
    jclass pluginClass;
    jmethodID sendSignal;

    void operator()(int code, const std::string& payload) const
    {
        const JavaThread thread(machine);
        if (!thread.getEnv() || !call(thread.getEnv(), code, payload))
            libp::log("sendSignal() failed, code: %0", code);
    }

    bool call(JNIEnv* env, int code, const std::string& payload) const
    {
        const auto length = static_cast<jsize>(payload.size());
        if (jbyteArray bytes = env->NewByteArray(length)) {
            env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(payload.data()));
            env->CallStaticVoidMethod(pluginClass, sendSignal, code, bytes);
            env->DeleteLocalRef(bytes);
        }
        return !clearException(env);
    }
};

/// Looks the class up now: only the thread that loads the library is sure to see the app's classes.
void connectJavaShell(JavaVM* machine, JNIEnv* env)
{
    jclass pluginClass = env->FindClass("com/trevask/shared/Plugin");
    jmethodID sendSignal =
        pluginClass ? env->GetStaticMethodID(pluginClass, "sendSignal", "(I[B)V") : nullptr;
    if (!clearException(env))
        Plugin::instance()->setShell(
            JavaShell{machine, static_cast<jclass>(env->NewGlobalRef(pluginClass)), sendSignal});
}

std::string copyOf(JNIEnv* env, jbyteArray array)
{
    const jsize length = env->GetArrayLength(array);
    std::string bytes(length, '\0');
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/)
{
    const JavaThread thread(machine);
    if (!thread.getEnv())
        return JNI_ERR;
    connectJavaShell(machine, thread.getEnv());
    return JniVersion;
}

JNIEXPORT void JNICALL Java_com_trevask_shared_Plugin_notifySignal(JNIEnv* env, jclass /*type*/, jint code,
                                                                   jbyteArray payload)
{
    if (payload) {
        Plugin::instance()->notify(code, copyOf(env, payload).c_str());
    } else {
        libp::log("code: %0, response is null", code);
        Plugin::instance()->notify(code, nullptr);
    }
}

} // extern "C"
