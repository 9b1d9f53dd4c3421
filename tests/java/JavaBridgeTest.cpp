/*
 * Runs the native Plugin against a real Java machine started inside the test process. A test sends
 * signals through Plugin, and the answers come back through the callback given to init(), which
 * records each as its code and encoded payload. Answers wait in the PostQueue until answers() runs
 * it, so a test must call that before it looks at `heard`.
 */
#include "engine/core/PostQueue.h"
#include "services/shell/Plugin.h"
#include "services/shell/ShellPayload.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <jni.h>

#include <array>
#include <thread>

using namespace testing;

// A Java machine never frees its own memory, and has its own use for segmentation faults.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "detect_leaks=0:handle_segv=0";
}

namespace {

/// Starts Java, which can be done once in a process, and has Plugin.java load the library.
bool loadLibraryFromJava()
{
    // JavaVMOption takes a mutable char*, so the options live in strings that must outlast
    // JNI_CreateJavaVM().
    std::string classPath = "-Djava.class.path=" QUANTIVER_JAVA_SHELL;
    std::string checkCalls = "-Xcheck:jni";
    std::array options{JavaVMOption{classPath.data()}, JavaVMOption{checkCalls.data()}};
    JavaVMInitArgs arguments{
        .version = JNI_VERSION_1_6, .nOptions = options.size(), .options = options.data()};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    if (JNI_CreateJavaVM(&machine, &environment, &arguments) != JNI_OK)
        return false;

    auto* env = static_cast<JNIEnv*>(environment);
    jclass shell = env->FindClass("com/trevask/shared/Plugin");
    if (!shell)
        return false;
    jmethodID load = env->GetStaticMethodID(shell, "load", "(Ljava/lang/String;)V");
    env->CallStaticVoidMethod(shell, load, env->NewStringUTF(QUANTIVER_LIBRARY));
    return !env->ExceptionCheck();
}

class JavaBridge : public Test {
protected:
    void SetUp() override
    {
        // The static keeps the one result for all later tests, which therefore fail too if Java
        // did not start.
        static const bool loaded = loadLibraryFromJava();
        ASSERT_TRUE(loaded);
        plugin.init([this](int code, const libp::Dynamic& payload) {
            heard.push_back(std::to_string(code) + " " + shell::encode(payload));
        });
    }

    const std::vector<std::string>& answers()
    {
        engine::PostQueue::runPending();
        return heard;
    }

    // Bound when the fixture is constructed, which is before SetUp() starts Java for the first
    // test.
    Plugin& plugin = *Plugin::instance();
    std::vector<std::string> heard;
    LogCapture log;
};

TEST_F(JavaBridge, SignalsCrossInBothDirectionsByteForByte)
{
    // The length prefix counts bytes: in UTF-8 the nine characters of the value take 16.
    const std::string russian = shell::encode(shell::makePayload({{"value", "уровень 1"}}));

    plugin.checkPlay();
    plugin.playSingle("уровень 1");
    EXPECT_THAT(heard, IsEmpty());

    EXPECT_THAT(answers(),
                ElementsAre("2220 [list:[i4:7][void:]]",
                            "2190 [list:[i4:" + std::to_string(russian.size()) + "]" + russian + "]"));
}

TEST_F(JavaBridge, AThreadThatJavaDoesNotKnowCanSend)
{
    // join() makes sure that the signal is sent before answers() runs the queue on the test's own
    // thread.
    std::thread([this] { plugin.checkPlay(); }).join();

    EXPECT_THAT(answers(), ElementsAre(StartsWith("2220")));
}

TEST_F(JavaBridge, ExceptionsAndMalformedAnswersAreLoggedAndANullPayloadIsNoValue)
{
    plugin.launchMailClient("us");
    plugin.iapPurchase("pack");
    plugin.showQuitDialog();

    // Three calls give one answer: codes 2160 and 2020 leave their trace in the log alone.
    EXPECT_THAT(answers(), ElementsAre("2170 [void:]"));
    EXPECT_THAT(log.lines(), IsSupersetOf({"sendSignal() failed, code: 2160", "code: 2170, response is null",
                                           "Plugin::notify() dropped a malformed signal, code: 2020"}));
}

} // namespace
