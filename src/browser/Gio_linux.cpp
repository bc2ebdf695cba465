#include "browser/Gio_linux.h"

#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace tilmora {

namespace {

template <typename Call> void Resolve(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
}

bool Complete(const GioCalls& calls) {
    return calls.defaultForUriScheme != nullptr && calls.desktopAppInfoType != nullptr &&
           calls.isA != nullptr && calls.fileName != nullptr && calls.fromFile != nullptr &&
           calls.launch != nullptr && calls.entryFlag != nullptr && calls.entryText != nullptr &&
           calls.newContext != nullptr && calls.setContextVariable != nullptr && calls.unref != nullptr;
}

// Every desktop-entry launch asks GIO for the session bus. With none to be
// found, GIO would autolaunch a D-Bus daemon that outlives the program; the
// address "disabled:" tells GIO, and the browsers after it, that there is no bus.
void AvoidStartingASessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
        return;
    }
    const std::string socket = std::string(g_get_user_runtime_dir()) + "/bus";
    if (!g_file_test(socket.c_str(), G_FILE_TEST_EXISTS)) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
}

} // namespace

const GioCalls* Gio() {
    static const GioCalls calls = [] {
        GioCalls found;
        // Stays open for the rest of the run.
        if (void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL)) {
            Resolve(library, "g_app_info_get_default_for_uri_scheme", found.defaultForUriScheme);
            Resolve(library, "g_desktop_app_info_get_type", found.desktopAppInfoType);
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
        AvoidStartingASessionBus();
        return found;
    }();
    return Complete(calls) ? &calls : nullptr;
}

} // namespace tilmora
