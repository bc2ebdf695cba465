// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/Registry.h"

#include <windows.h>

namespace tilmora {

namespace {

// The predefined roots are 32-bit numbers that the 64-bit headers sign-extend
// into handles; any other key is a handle that OpenKey gave out.
HKEY Handle(RegistryKey key) {
    constexpr RegistryKey kFirstRoot = 0x80000000;
    constexpr RegistryKey kLastRoot = 0x80000006;
    if (key >= kFirstRoot && key <= kLastRoot) {
        // The cast through signed LONG does the extension: in a 64-bit build 0x80000001 becomes
        // 0xFFFFFFFF80000001.
        return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(key)));
    }
    return reinterpret_cast<HKEY>(key);
}

// Passes each call to the ANSI registry functions and returns their status codes unchanged. It
// keeps no list of open keys, so whoever opens a key must close it.
class WindowsRegistry final : public Registry {
public:
    long OpenKey(RegistryKey root, const std::string& subkey, std::uint32_t options, std::uint32_t access,
                 RegistryKey& opened) override {
        HKEY key = nullptr;
        const LONG result = RegOpenKeyExA(Handle(root), subkey.c_str(), options, access, &key);
        // On failure `opened` keeps the caller's value, so it names a new key only after
        // ERROR_SUCCESS.
        if (result == ERROR_SUCCESS) {
            opened = reinterpret_cast<RegistryKey>(key);
        }
        return result;
    }

    long EnumValue(RegistryKey key, std::uint32_t index, char* name, std::uint32_t& nameLength,
                   std::uint32_t& type, std::uint8_t* data, std::uint32_t& dataLength) override {
        // RegEnumValueA reads the buffer sizes from these variables and writes the lengths back
        // into them. They are copied out whatever the result, so the caller must set both lengths
        // again before each call.
        DWORD nameRoom = nameLength;
        DWORD dataRoom = dataLength;
        DWORD valueType = 0;
        const LONG result =
            RegEnumValueA(Handle(key), index, name, &nameRoom, nullptr, &valueType, data, &dataRoom);
        nameLength = nameRoom;
        dataLength = dataRoom;
        type = valueType;
        return result;
    }

    void CloseKey(RegistryKey key) override { RegCloseKey(Handle(key)); }
};

} // namespace

std::unique_ptr<Registry> MakeSystemRegistry() {
    return std::make_unique<WindowsRegistry>();
}

} // namespace tilmora
