// Linked into each program of the sanitizer build: the options that the address sanitizer starts with. ASAN_OPTIONS
// can still set them otherwise.
//
// To search a loaded library's thread-local block for pointers, the leak check must guess where the block begins. One
// of its guesses reads a header that the C library never wrote, so that, depending only on where the block lands, it
// takes a stray number for an address, and the check crashes once the program has finished. Without the guess, those
// blocks are not searched; the heap, the stacks, the globals and the thread-locals of the program itself still are.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
