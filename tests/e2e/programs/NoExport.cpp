// e2e_noexport.dll: installed under the hook library's name, it loads fine but does not offer
// the entry point the program looks up, as a wrong or damaged copy of the library would.
#include <windows.h>

// One export of another name, so the library has an export table to search and come up empty.
extern "C" __declspec(dllexport) int WINAPI HushpaneE2EPlaceholder() {
    return 0;
}
