#ifdef __SANITIZE_ADDRESS__

// The OpenGL driver keeps a few kilobytes until the process ends. For the leak check to tell those from ours,
// the driver must still be loaded when it runs.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
