// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/Gio_linux.h"

#include <dlfcn.h>

namespace tilmora {

namespace {

// Opens GIO at run time and hands out one shared table of its functions. The first call to Gio()
// loads the library and looks up each function by name; later calls reuse that result, a failure
// included. Callers get the table only when no pointer in it is null.
template <typename Call> void Resolve(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
}

// One missing symbol counts as no GIO at all, so callers need not test single pointers. A pointer
// added to GioCalls must be added here too.
bool Complete(const GioCalls& calls) {
    return calls.defaultForUriScheme != nullptr && calls.desktopAppInfoType != nullptr &&
           calls.isA != nullptr && calls.fileName != nullptr && calls.fromFile != nullptr &&
           calls.launch != nullptr && calls.entryFlag != nullptr && calls.entryText != nullptr &&
           calls.newContext != nullptr && calls.setContextVariable != nullptr && calls.unref != nullptr;
}

} // namespace

const GioCalls* Gio() {
    static const GioCalls calls = [] {
        GioCalls found;
        // Stays open for the rest of the run.
        if (void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL)) {
            Resolve(library, "g_app_info_get_default_for_uri_scheme", found.defaultForUriScheme);
            Resolve(library, "g_desktop_app_info_get_type", found.desktopAppInfoType);
            // This one and g_object_unref belong to GObject; dlsym finds them because it also
            // searches the libraries that GIO depends on.
            Resolve(library, "g_type_check_instance_is_a", found.isA);
            Resolve(library, "g_desktop_app_info_get_filename", found.fileName);
            Resolve(library, "g_desktop_app_info_new_from_filename", found.fromFile);
            Resolve(library, "g_desktop_app_info_launch_uris_as_manager_with_fds", found.launch);
            Resolve(library, "g_desktop_app_info_get_boolean", found.entryFlag);
            Resolve(library, "g_desktop_app_info_get_string", found.entryText);
            Resolve(library, "g_app_launch_context_new", found.newContext);
            Resolve(library, "g_app_launch_context_setenv", found.setContextVariable);
            Resolve(library, "g_object_unref", found.unref);
        }
        return found;
    }();
    return Complete(calls) ? &calls : nullptr;
}

} // namespace tilmora
