// LeakSanitizer's tracer can crash at the exit of this program ("Tracer caught signal 11" while it reads the
// threads' TLS), after its tests have passed: it runs the whole app, with the graphics driver's threads. Its memory
// errors and undefined behaviour are still checked; only the leak scan at exit is left out.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif
