// Default options of the sanitizers, linked into every program of a
// sanitizer tree (the runtime, its tools, the test executables), so that a
// program run by hand reports and fails exactly as it does under ctest.
// Options in ASAN_OPTIONS, UBSAN_OPTIONS or TSAN_OPTIONS still win, one by
// one.
//
// Every finding ends the program with status 86, which none of our programs
// uses, so that a check expecting a failure status (qvdata refusing a file,
// an unknown option) cannot take a finding for the failure it expects.
#define QUORVEL_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

// The first error ends the program; leaks are reported at exit and fail it.
QUORVEL_SANITIZER_HOOK const char* __asan_default_options() {
    return "exitcode=86:halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:"
           "check_initialization_order=1:strict_init_order=1:print_suppressions=0";
}

// Leaks that are not ours. fontconfig (2.14) loses blocks while it parses
// its configuration files inside FcInit; the library is built without frame
// pointers, so the report's stack ends inside it and only its name can
// match. Our one use of fontconfig (MatchFamily, src/gfx/font_face.cpp)
// destroys the patterns it gets.
QUORVEL_SANITIZER_HOOK const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// The build already makes every UndefinedBehaviorSanitizer check fatal
// (-fno-sanitize-recover=all); the stack tells where.
QUORVEL_SANITIZER_HOOK const char* __ubsan_default_options() {
    return "exitcode=86:halt_on_error=1:print_stacktrace=1";
}

QUORVEL_SANITIZER_HOOK const char* __tsan_default_options() {
    return "exitcode=86:halt_on_error=1:second_deadlock_stack=1";
}
