/*
 * Carries calls and static field reads into Java and brings the results back as plain answers.
 * Create checks the thread, binds the message callback and takes the app's class loader. After
 * that Call and GetStatic each check the thread, open a local frame, find the class through the
 * cache and hand the raw result to ValueOf. A method is looked up by JNI signature when the kinds
 * spell one out, and by reflection as soon as an object is involved. Classes, kept objects and the
 * loader are global references because they must outlast the frame they were found in.
 */
#include "engine/native/jni/JniHost.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/Messages.h"
#include "engine/native/jni/JniText.h"

namespace engine::native::jni {
namespace {

constexpr jint STATIC_MODIFIER = 0x0008;  // java.lang.reflect.Modifier.STATIC

// Local references made during one call are freed when it ends.
class LocalFrame {
public:
    // The frame guarantees room for 32 local references. When the push fails an OutOfMemoryError
    // is pending, which Call and GetStatic turn into their error text.
    explicit LocalFrame(JNIEnv* env) : _env(env), _pushed(env->PushLocalFrame(32) == JNI_OK) {}
    ~LocalFrame() {
        // Popping a frame that was not pushed would free an outer frame's references. Passing null
        // carries no reference out, so what must survive has to be C++ data or a global reference
        // by now.
        if (_pushed) _env->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return _pushed; }

private:
    JNIEnv* _env;
    bool _pushed;
};

// The pending Java exception's text ("java.lang.IllegalStateException: why"), cleared; empty when
// none is pending.
std::string TakeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return {};
    // The order matters: the throwable is fetched before the clear, which would lose it, and the
    // clear comes before FindClass and the calls below, which may not run while an exception is
    // pending.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "a Java exception whose text could not be read";
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString can be overridden by the exception's class and may throw too. That second
        // exception is dropped and the fallback text stands.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else {
            text = FromJava(env, described);
        }
        // Freed by hand, since Call and GetStatic also come here when their frame could not be
        // pushed and no frame of their own would free these.
        env->DeleteLocalRef(described);
    }
    env->DeleteLocalRef(objectClass);
    env->DeleteLocalRef(thrown);
    return text;
}

// A kind's Java type: its JNI descriptor and what java.lang.Class.getName answers for it. Null
// for an object, whose Java type the kind does not say.
struct JavaType {
    const char* descriptor;
    // The two spellings differ for a string array: the descriptor has slashes,
    // "[Ljava/lang/String;", and getName answers dots, "[Ljava.lang.String;". Arrays of primitives
    // read the same in both.
    const char* name;
};

const JavaType& TypeOf(Kind kind) {
    // In the order of Kind.
    static constexpr JavaType TYPES[] = {
        {"V", "void"},   {"I", "int"},        {"J", "long"},
        {"F", "float"},  {"Z", "boolean"},    {"Ljava/lang/String;", "java.lang.String"},
        {"[J", "[J"},    {"[I", "[I"},        {nullptr, nullptr},
        {"[Ljava/lang/String;", "[Ljava.lang.String;"},
    };
    // The kind's number is the index, so the table needs StringArray's number plus one rows. Two
    // swapped rows would still pass this check, so a new row must stand at its kind's own
    // position.
    static_assert(std::size(TYPES) == static_cast<std::size_t>(Kind::StringArray) + 1);
    return TYPES[static_cast<std::size_t>(kind)];
}

std::string NameOfClass(JNIEnv* env, jclass cls) {
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    auto name = static_cast<jstring>(env->CallObjectMethod(cls, getName));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        // "?" equals no name in TypeOf's table, so TypeTakes answers false for a class whose name
        // could not be read.
        return "?";
    }
    return FromJava(env, name);
}

// Whether the Java type `type` (a java.lang.Class) takes a value of `kind` (`object` for an
// object argument, null for an answer).
bool TypeTakes(JNIEnv* env, jclass type, Kind kind, jobject object) {
    if (kind == Kind::Object) {
        jclass classClass = env->FindClass("java/lang/Class");
        // With a real object the test is whether it is an instance, so an object of a subclass
        // fits a parameter declared as its base class or as an interface it implements.
        if (object) {
            jmethodID isInstance = env->GetMethodID(classClass, "isInstance", "(Ljava/lang/Object;)Z");
            return env->CallBooleanMethod(type, isInstance, object) == JNI_TRUE;
        }
        // Without an object (an answer, a field or a null argument) every reference type fits,
        // String and arrays included. Java counts void as primitive, so a method that answers
        // nothing does not pass for one that answers an object.
        jmethodID isPrimitive = env->GetMethodID(classClass, "isPrimitive", "()Z");
        return env->CallBooleanMethod(type, isPrimitive) == JNI_FALSE;
    }
    // The names must be equal, with no widening or boxing: Int fits "int" but neither "long" nor
    // "java.lang.Integer", and String does not fit a parameter declared as CharSequence.
    return NameOfClass(env, type) == TypeOf(kind).name;
}

// The public method `name` of `cls` whose parameters take `args` (with `objects` the Java objects
// of the object arguments) and whose answer is of kind `answer`; null when there is none.
jmethodID ReflectedMethod(JNIEnv* env, jclass cls, std::string_view name, bool isStatic, const Args& args,
                          const std::vector<jobject>& objects, Kind answer) {
    jclass classClass = env->FindClass("java/lang/Class");
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    jmethodID getMethods = env->GetMethodID(classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
    jmethodID getName = env->GetMethodID(methodClass, "getName", "()Ljava/lang/String;");
    jmethodID getModifiers = env->GetMethodID(methodClass, "getModifiers", "()I");
    jmethodID getParameterTypes = env->GetMethodID(methodClass, "getParameterTypes", "()[Ljava/lang/Class;");
    jmethodID getReturnType = env->GetMethodID(methodClass, "getReturnType", "()Ljava/lang/Class;");
    // getMethods lists public methods, inherited ones included. The loop takes the first that fits
    // and does not rank overloads as the Java compiler would.
    auto methods = static_cast<jobjectArray>(env->CallObjectMethod(cls, getMethods));
    if (env->ExceptionCheck() || !methods) return nullptr;
    const jsize count = env->GetArrayLength(methods);
    for (jsize m = 0; m < count; ++m) {
        // One frame for each candidate, closed by `continue` as well, so the references made while
        // checking a class with many methods do not pile up in the caller's frame.
        LocalFrame frame(env);
        jobject method = env->GetObjectArrayElement(methods, m);
        if (FromJava(env, static_cast<jstring>(env->CallObjectMethod(method, getName))) != name) continue;
        // Modifiers are bit flags: public static is 0x0009, and masked with 0x0008 leaves 0x0008,
        // so it is static; plain public is 0x0001 and leaves 0.
        if (((env->CallIntMethod(method, getModifiers) & STATIC_MODIFIER) != 0) != isStatic) continue;
        auto types = static_cast<jobjectArray>(env->CallObjectMethod(method, getParameterTypes));
        // Equal counts are what keep the index `a` below inside the array of parameter types.
        if (env->GetArrayLength(types) != static_cast<jsize>(args.size())) continue;
        bool takes = TypeTakes(env, static_cast<jclass>(env->CallObjectMethod(method, getReturnType)), answer, nullptr);
        for (std::size_t a = 0; takes && a < args.size(); ++a) {
            auto type = static_cast<jclass>(env->GetObjectArrayElement(types, static_cast<jsize>(a)));
            takes = TypeTakes(env, type, KindOf(args[a]), objects[a]);
        }
        // The exception is left pending on purpose of the caller: Invoke takes it and adds its
        // text to the error.
        if (env->ExceptionCheck()) return nullptr;
        // A method ID is not a reference, so it stays usable after this frame frees the reflected
        // method.
        if (takes) return env->FromReflectedMethod(method);
    }
    return nullptr;
}

// Joins the descriptors in argument order: a Long and an Int answered by a Bool give "(JI)Z". Call
// it only when NeedsReflection is false, because an object's descriptor is null and cannot be
// appended.
std::string Signature(const Args& args, Kind answer) {
    std::string signature = "(";
    for (const Value& arg : args) signature += TypeOf(KindOf(arg)).descriptor;
    return signature + ")" + TypeOf(answer).descriptor;
}

// One object anywhere is enough: a JNI signature must name the declared class exactly, and the
// kind does not hold it.
bool NeedsReflection(const Args& args, Kind answer) {
    if (answer == Kind::Object) return true;
    for (const Value& arg : args) {
        if (KindOf(arg) == Kind::Object) return true;
    }
    return false;
}

// A new local Java array holding `values`; null when out of memory.
template <class T, class JArray, class JElement>
JArray NewArray(JNIEnv* env, const std::vector<T>& values, JArray (JNIEnv::*make)(jsize),
                void (JNIEnv::*set)(JArray, jsize, jsize, const JElement*)) {
    // The elements are copied as raw memory through the cast below, so both types must have the
    // same width.
    static_assert(sizeof(T) == sizeof(JElement));
    JArray array = (env->*make)(static_cast<jsize>(values.size()));
    if (array) (env->*set)(array, 0, static_cast<jsize>(values.size()), reinterpret_cast<const JElement*>(values.data()));
    return array;
}

// The elements of a Java array answered as `object`; none for null.
template <class T, class JArray, class JElement>
std::vector<T> ReadArray(JNIEnv* env, jobject object, void (JNIEnv::*get)(JArray, jsize, jsize, JElement*)) {
    static_assert(sizeof(T) == sizeof(JElement));
    std::vector<T> out;
    if (auto array = static_cast<JArray>(object)) {
        // Sized first, because the region call writes straight into the vector's storage.
        out.resize(static_cast<std::size_t>(env->GetArrayLength(array)));
        (env->*get)(array, 0, static_cast<jsize>(out.size()), reinterpret_cast<JElement*>(out.data()));
    }
    return out;
}

// `arg` as a Java value (references are local); an error text when it cannot be one.
std::string ToJvalue(JNIEnv* env, const Value& arg, jobject object, jvalue& out) {
    // Has one overload for each type a Value can hold. An empty text means success; any other is
    // the end of a sentence that Invoke begins with the argument's position and kind, as in
    // "argument 2 (...) is not UTF-8 text".
    struct Convert {
        JNIEnv* env;
        jobject object;
        jvalue& out;
        std::string operator()(std::monostate) const { return "has no value"; }
        // The comma stores the value and then answers the empty text. jvalue is a union, so the
        // member written must be the one the Java parameter type reads.
        std::string operator()(std::int32_t v) const { return out.i = v, std::string(); }
        std::string operator()(std::int64_t v) const { return out.j = v, std::string(); }
        std::string operator()(float v) const { return out.f = v, std::string(); }
        std::string operator()(bool v) const { return out.z = v ? JNI_TRUE : JNI_FALSE, std::string(); }
        // The object was already looked up by Invoke; an invalid handle arrives here as null and
        // is passed as Java's null.
        std::string operator()(const ObjectHandle&) const { return out.l = object, std::string(); }
        std::string operator()(const std::string& v) const {
            const std::optional<jstring> text = ToJava(env, v);
            if (!text) return "is not UTF-8 text";
            out.l = *text;
            return {};
        }
        std::string operator()(const std::vector<std::int64_t>& v) const {
            return Made(NewArray(env, v, &JNIEnv::NewLongArray, &JNIEnv::SetLongArrayRegion));
        }
        std::string operator()(const std::vector<std::int32_t>& v) const {
            return Made(NewArray(env, v, &JNIEnv::NewIntArray, &JNIEnv::SetIntArrayRegion));
        }
        std::string Made(jobject array) const {
            // A null array leaves a Java exception pending, which Invoke clears before it answers.
            if (!array) return "could not be made";
            out.l = array;
            return {};
        }
        std::string operator()(const std::vector<std::string>& v) const {
            jclass stringClass = env->FindClass("java/lang/String");
            jobjectArray array = env->NewObjectArray(static_cast<jsize>(v.size()), stringClass, nullptr);
            if (!array) return "could not be made";
            for (std::size_t i = 0; i < v.size(); ++i) {
                const std::optional<jstring> text = ToJava(env, v[i]);
                if (!text) return "holds a text that is not UTF-8";
                env->SetObjectArrayElement(array, static_cast<jsize>(i), *text);
                // Freed at once: the array now holds the text, and a long array would otherwise
                // fill the frame with one reference per element.
                env->DeleteLocalRef(*text);
            }
            out.l = array;
            return {};
        }
    };
    return std::visit(Convert{env, object, out}, arg);
}

// Java runs this on whichever thread calls sendMessage, so it uses the environment it is given and
// touches nothing of the host.
void JNICALL SendMessageFromJava(JNIEnv* env, jclass, jstring receiver, jstring message, jstring argument) {
    // Nothing may unwind into the VM.
    try {
        SendMessage(FromJava(env, receiver), FromJava(env, message), FromJava(env, argument));
    } catch (...) {
    }
}

// FindClass wants slashes: "org.flankfist.engine.NativeBridge" becomes
// "org/flankfist/engine/NativeBridge". ClassNamed uses Class.forName, which takes the dotted name
// as it is.
std::string JavaName(std::string_view dotted) {
    std::string name(dotted);
    for (char& c : name) {
        if (c == '.') c = '/';
    }
    return name;
}

}  // namespace

std::unique_ptr<JniHost> JniHost::Create(JavaVM* vm, std::string& error) {
    JNIEnv* env = nullptr;
    // GetEnv does not attach the thread; on a detached one it answers an error code, which ends
    // here.
    if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        error = "the JNI host must be made on a thread attached to the Java VM";
        return nullptr;
    }
    LocalFrame frame(env);
    jclass bridge = env->FindClass(JavaName(BRIDGE_CLASS).c_str());
    if (!bridge) {
        error = "the app's class " + std::string(BRIDGE_CLASS) + " is missing (" + TakeException(env) + ")";
        return nullptr;
    }
    const JNINativeMethod sendMessage{const_cast<char*>("sendMessage"),
                                      const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                                      reinterpret_cast<void*>(&SendMessageFromJava)};
    // Binds the function by method name and signature, so no exported symbol with a Java-style
    // name is needed. It fails when the class declares no such native method.
    if (env->RegisterNatives(bridge, &sendMessage, 1) != JNI_OK) {
        error = "the app's class " + std::string(BRIDGE_CLASS) + " has no method sendMessage(String, String, String) (" +
                TakeException(env) + ")";
        return nullptr;
    }
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(bridge, getClassLoader);
    if (const std::string thrown = TakeException(env); !thrown.empty()) {
        error = "the class loader of the app's classes cannot be had (" + thrown + ")";
        return nullptr;
    }
    // The loader is made global because the local reference ends with this frame. A null loader is
    // Java's bootstrap loader, and Class.forName takes null for it. The constructor is private,
    // which rules out make_unique.
    return std::unique_ptr<JniHost>(new JniHost(env, loader ? env->NewGlobalRef(loader) : nullptr));
}

// The environment and the thread id are stored as a pair: a JNIEnv may be used only on the thread
// it belongs to.
JniHost::JniHost(JNIEnv* env, jobject loader)
    : _env(env), _thread(std::this_thread::get_id()), _loader(loader) {}

JniHost::~JniHost() {
    // Off its thread this thread's JNI environment is not the host's: the references are left
    // to the VM (nothing may be logged off the main thread).
    if (!WrongThread().empty()) return;
    // Goes through the VM, so the VM must still be running when the host is destroyed on its own
    // thread.
    for (const auto& [id, object] : _objects) _env->DeleteGlobalRef(object);
    for (const auto& [name, cls] : _classes) _env->DeleteGlobalRef(cls);
    if (_loader) _env->DeleteGlobalRef(_loader);
}

std::string JniHost::WrongThread() const {
    if (std::this_thread::get_id() == _thread) return {};
    return "called from another thread than the game's main thread, which made the JNI host";
}

jclass JniHost::ClassNamed(std::string_view name, std::string& error) {
    // A class found once is answered without going to Java. Failures are not stored, so a missing
    // class is looked up again each time it is asked for.
    if (const auto found = _classes.find(name); found != _classes.end()) return found->second;
    const std::optional<jstring> javaName = ToJava(_env, name);
    if (!javaName) {
        error = "the class name is not UTF-8 text";
        return nullptr;
    }
    jclass classClass = _env->FindClass("java/lang/Class");
    jmethodID forName =
        _env->GetStaticMethodID(classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    // JNI_TRUE initializes the class, so its static initializers may run here, and an exception
    // from them ends up in the error below. A nested class is named with '$', as in
    // "android.os.Build$VERSION".
    auto cls = static_cast<jclass>(_env->CallStaticObjectMethod(classClass, forName, *javaName, JNI_TRUE, _loader));
    if (const std::string thrown = TakeException(_env); !thrown.empty()) {
        error = "no class " + std::string(name) + " (" + thrown + ")";
        return nullptr;
    }
    // The local reference ends with the caller's frame, while the cached one must serve later
    // calls.
    auto global = static_cast<jclass>(_env->NewGlobalRef(cls));
    _classes.emplace(std::string(name), global);
    return global;
}

jobject JniHost::ObjectOf(ObjectHandle handle, std::string& error) const {
    // Not an error in itself: as an argument, an invalid handle stands for Java's null. Callers
    // tell that from a handle that is not held by looking at `error`.
    if (!handle.valid()) return nullptr;
    const auto found = _objects.find(handle.id);
    if (found == _objects.end()) {
        error = "object#" + std::to_string(handle.id) + " is not held by this host (never answered, or released)";
        return nullptr;
    }
    return found->second;
}

// Ids count up from 1 and are not reused, so a released handle does not come to mean a newer
// object. The same Java object answered twice gets two handles, each to be released on its own.
ObjectHandle JniHost::Keep(jobject local) {
    if (!local) return {};
    _objects.emplace(++_lastObject, _env->NewGlobalRef(local));
    return ObjectHandle{_lastObject};
}

Answer JniHost::Call(const Target& target, std::string_view method, const Args& args, Kind answer) {
    // Comes before anything that touches `_env`, which belongs to the other thread.
    if (std::string wrong = WrongThread(); !wrong.empty()) return Answer::Failed(std::move(wrong));
    // Stays open until the answer has been built, so the converted arguments and the raw result
    // are still valid when ValueOf reads them.
    LocalFrame frame(_env);
    if (!frame.pushed()) return Answer::Failed("out of Java memory (" + TakeException(_env) + ")");
    std::string error;
    if (target.isClass()) {
        jclass cls = ClassNamed(target.className, error);
        if (!cls) return Answer::Failed(std::move(error));
        return Invoke(cls, nullptr, method, args, answer);
    }
    jobject self = ObjectOf(target.object, error);
    if (!self) return Answer::Failed(std::move(error));
    // The object's runtime class is searched, so methods of that class are found as well as
    // inherited ones, whatever type the object was declared as when it was answered.
    return Invoke(_env->GetObjectClass(self), self, method, args, answer);
}

// Converts the arguments, finds the method, calls it and converts the result, stopping at the
// first failure. A null `self` means a static call on `cls`.
Answer JniHost::Invoke(jclass cls, jobject self, std::string_view method, const Args& args, Kind answer) {
    const bool isStatic = self == nullptr;
    // Kept beside `values` because ReflectedMethod needs the objects themselves to test them
    // against parameter types.
    std::vector<jobject> objects(args.size(), nullptr);
    std::vector<jvalue> values(args.size());
    for (std::size_t a = 0; a < args.size(); ++a) {
        std::string error;
        if (const auto* handle = std::get_if<ObjectHandle>(&args[a])) {
            objects[a] = ObjectOf(*handle, error);
        }
        // A handle that is not held has already set the error, and its conversion is skipped.
        if (error.empty()) error = ToJvalue(_env, args[a], objects[a], values[a]);
        if (!error.empty()) {
            // The taken text is not used: a failed conversion may have left an exception pending,
            // and it must not leak into the next call.
            TakeException(_env);
            return Answer::Failed("argument " + std::to_string(a + 1) + " (" + KindName(KindOf(args[a])) + ") " + error);
        }
    }

    const std::string name(method);
    jmethodID id = nullptr;
    std::string signature;
    // The two lookups differ in reach: reflection sees public methods only, while a JNI signature
    // also finds methods that are not public.
    if (NeedsReflection(args, answer)) {
        // In this branch `signature` is only wording for the error below; in the other it is also
        // what JNI looks up.
        signature = "taking (";
        for (std::size_t a = 0; a < args.size(); ++a) signature += (a ? ", " : "") + std::string(KindName(KindOf(args[a])));
        signature += ") and answering " + std::string(KindName(answer));
        id = ReflectedMethod(_env, cls, name, isStatic, args, objects, answer);
    } else {
        signature = Signature(args, answer);
        id = isStatic ? _env->GetStaticMethodID(cls, name.c_str(), signature.c_str())
                      : _env->GetMethodID(cls, name.c_str(), signature.c_str());
    }
    if (!id) {
        // Taken before NameOfClass, whose JNI calls may not run with an exception pending. A
        // NoSuchMethodError adds nothing to a message such as "no instance method vibrate (J)V on
        // android.os.Vibrator", so its text is left out; other exceptions are appended.
        const std::string thrown = TakeException(_env);
        return Answer::Failed("no " + std::string(isStatic ? "static" : "instance") + " method " + name + " " +
                              signature + " on " + NameOfClass(_env, cls) +
                              (thrown.empty() || thrown.starts_with("java.lang.NoSuchMethodError") ? "" : " (" + thrown + ")"));
    }

    // The calls ending in A read their arguments from an array by position, which suits a list
    // whose length is known only at run time.
    const jvalue* in = values.data();
    jvalue result{};
    switch (answer) {
        case Kind::None:
            isStatic ? _env->CallStaticVoidMethodA(cls, id, in) : _env->CallVoidMethodA(self, id, in);
            break;
        case Kind::Int:
            result.i = isStatic ? _env->CallStaticIntMethodA(cls, id, in) : _env->CallIntMethodA(self, id, in);
            break;
        case Kind::Long:
            result.j = isStatic ? _env->CallStaticLongMethodA(cls, id, in) : _env->CallLongMethodA(self, id, in);
            break;
        case Kind::Float:
            result.f = isStatic ? _env->CallStaticFloatMethodA(cls, id, in) : _env->CallFloatMethodA(self, id, in);
            break;
        case Kind::Bool:
            result.z = isStatic ? _env->CallStaticBooleanMethodA(cls, id, in) : _env->CallBooleanMethodA(self, id, in);
            break;
        default:
            // Strings, objects and arrays are all references to JNI, so one call serves them;
            // ValueOf tells them apart by kind.
            result.l = isStatic ? _env->CallStaticObjectMethodA(cls, id, in) : _env->CallObjectMethodA(self, id, in);
            break;
    }
    // Checked before the result is read, as it means nothing after a throw.
    if (const std::string thrown = TakeException(_env); !thrown.empty()) {
        return Answer::Failed(name + " threw " + thrown);
    }
    return ValueOf(result, answer);
}

// Reads the union member that the same kind filled in Invoke or GetStatic. The caller's frame must
// still be open, since `result.l` is a local reference.
Answer JniHost::ValueOf(jvalue result, Kind answer) {
    switch (answer) {
        case Kind::None: return Answer::Of(std::monostate{});
        case Kind::Int: return Answer::Of(static_cast<std::int32_t>(result.i));
        case Kind::Long: return Answer::Of(static_cast<std::int64_t>(result.j));
        case Kind::Float: return Answer::Of(static_cast<float>(result.f));
        case Kind::Bool: return Answer::Of(result.z == JNI_TRUE);
        case Kind::String: return Answer::Of(FromJava(_env, static_cast<jstring>(result.l)));
        // Keep makes its global reference while the local one is still alive.
        case Kind::Object: return Answer::Of(Keep(result.l));
        case Kind::LongArray: return Answer::Of(ReadArray<std::int64_t>(_env, result.l, &JNIEnv::GetLongArrayRegion));
        case Kind::IntArray: return Answer::Of(ReadArray<std::int32_t>(_env, result.l, &JNIEnv::GetIntArrayRegion));
        case Kind::StringArray: {
            std::vector<std::string> out;
            if (auto array = static_cast<jobjectArray>(result.l)) {
                const jsize length = _env->GetArrayLength(array);
                for (jsize i = 0; i < length; ++i) {
                    auto text = static_cast<jstring>(_env->GetObjectArrayElement(array, i));
                    // A null element becomes an empty string, so the positions of the others do
                    // not shift.
                    out.push_back(FromJava(_env, text));
                    _env->DeleteLocalRef(text);
                }
            }
            return Answer::Of(std::move(out));
        }
    }
    return Answer::Failed("unknown answer kind");
}

Answer JniHost::GetStatic(std::string_view className, std::string_view field, Kind answer) {
    if (std::string wrong = WrongThread(); !wrong.empty()) return Answer::Failed(std::move(wrong));
    LocalFrame frame(_env);
    if (!frame.pushed()) return Answer::Failed("out of Java memory (" + TakeException(_env) + ")");
    std::string error;
    jclass cls = ClassNamed(className, error);
    if (!cls) return Answer::Failed(std::move(error));
    if (answer == Kind::None) return Answer::Failed("a field always has a value; ask for its kind");

    const std::string what = "static field " + std::string(field) + " of " + std::string(className);
    const std::optional<jstring> name = ToJava(_env, field);
    if (!name) return Answer::Failed("the field name is not UTF-8 text");
    jclass classClass = _env->FindClass("java/lang/Class");
    jclass fieldClass = _env->FindClass("java/lang/reflect/Field");
    jmethodID getField = _env->GetMethodID(classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    // getField finds public fields only, inherited ones included, and throws when there is none.
    jobject reflected = _env->CallObjectMethod(cls, getField, *name);
    if (const std::string thrown = TakeException(_env); !thrown.empty()) {
        return Answer::Failed("no public " + what);
    }
    jmethodID getModifiers = _env->GetMethodID(fieldClass, "getModifiers", "()I");
    jmethodID getType = _env->GetMethodID(fieldClass, "getType", "()Ljava/lang/Class;");
    // Must come before the field is read: the static getters may not be given the ID of an
    // instance field.
    if ((_env->CallIntMethod(reflected, getModifiers) & STATIC_MODIFIER) == 0) {
        return Answer::Failed(what + " is not static");
    }
    auto type = static_cast<jclass>(_env->CallObjectMethod(reflected, getType));
    // Each getter below is tied to one Java type, so an int field asked for as Long is refused
    // here instead of being widened.
    if (!TypeTakes(_env, type, answer, nullptr)) {
        return Answer::Failed(what + " is a " + NameOfClass(_env, type) + ", not a " + KindName(answer));
    }
    jfieldID id = _env->FromReflectedField(reflected);
    jvalue value{};
    switch (answer) {
        case Kind::Int: value.i = _env->GetStaticIntField(cls, id); break;
        case Kind::Long: value.j = _env->GetStaticLongField(cls, id); break;
        case Kind::Float: value.f = _env->GetStaticFloatField(cls, id); break;
        case Kind::Bool: value.z = _env->GetStaticBooleanField(cls, id); break;
        default: value.l = _env->GetStaticObjectField(cls, id); break;
    }
    if (const std::string thrown = TakeException(_env); !thrown.empty()) {
        return Answer::Failed("reading " + what + " threw " + thrown);
    }
    return ValueOf(value, answer);
}

void JniHost::Release(ObjectHandle object) {
    // Off the host's thread the object simply stays held.
    if (!WrongThread().empty()) return;
    const auto found = _objects.find(object.id);
    if (found == _objects.end()) return;
    // Deleted before the erase, which ends the map entry that holds the reference. A second
    // release of the same handle then finds nothing.
    _env->DeleteGlobalRef(found->second);
    _objects.erase(found);
}

}  // namespace engine::native::jni
