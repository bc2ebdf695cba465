// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows stub browser that keeps running, as a browser that takes its addresses
// itself does, for the tests of the launch's wait:
//   late-window-browser window EVENT: once the named event is set, makes its first
//     window, appends its argv to the record file (LaunchRecords.h), shows the window and
//     waits for input in its message loop;
//   late-window-browser none: makes no window and never ends by itself.
// Either runs until the test ends it.

#include "LaunchRecords.h"

#include <cstdlib>
#include <string>
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TilmoraLateWindowBrowser";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, windowClass.lpszClassName, "late window browser", WS_OVERLAPPEDWINDOW,
                           CW_USEDEFAULT, CW_USEDEFAULT, 320, 200, nullptr, nullptr, windowClass.hInstance,
                           nullptr);
}

int RunMessageLoop() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tilmora::testing_support;
    if (argc == 2 && std::string(argv[1]) == "none") {
        Sleep(INFINITE);
    }
    const char* recordFile = std::getenv(kLaunchRecordVariable);
    if (recordFile == nullptr || argc != 3 || std::string(argv[1]) != "window") {
        return 2;
    }
    const HANDLE go = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
    if (go == nullptr || WaitForSingleObject(go, INFINITE) != WAIT_OBJECT_0) {
        return 1;
    }
    const HWND window = MakeWindow();
    // Before the loop's first wait for input, which is what the launch's wait sees.
    if (window == nullptr || !AppendLaunchRecord(recordFile, LaunchRecord(argv, argv + argc))) {
        return 1;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    return RunMessageLoop();
}
