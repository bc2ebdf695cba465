// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace tilmora {

// The GIO calls the browser lookup and start need. GIO is opened at the first
// lookup instead of being linked: linked, it and the libraries under it would
// load at every start of the program, long before the first search needs them.
struct GioCalls {
    decltype(&g_app_info_get_default_for_uri_scheme) defaultForUriScheme = nullptr;
    decltype(&g_desktop_app_info_get_type) desktopAppInfoType = nullptr;
    decltype(&g_type_check_instance_is_a) isA = nullptr;
    decltype(&g_desktop_app_info_get_filename) fileName = nullptr;
    decltype(&g_desktop_app_info_new_from_filename) fromFile = nullptr;
    decltype(&g_desktop_app_info_launch_uris_as_manager_with_fds) launch = nullptr;
    decltype(&g_desktop_app_info_get_boolean) entryFlag = nullptr;
    decltype(&g_desktop_app_info_get_string) entryText = nullptr;
    decltype(&g_app_launch_context_new) newContext = nullptr;
    decltype(&g_app_launch_context_setenv) setContextVariable = nullptr;
    decltype(&g_object_unref) unref = nullptr;
};

// Null when GIO cannot be opened; then no browser can be found or started.
const GioCalls* Gio();

} // namespace tilmora
