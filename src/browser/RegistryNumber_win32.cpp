#include "browser/RegistryNumber.h"

#include <windows.h>

// The headers make RtlMoveMemory a macro for memmove; the copy is kernel32's own.
#undef RtlMoveMemory
extern "C" __declspec(dllimport) void WINAPI
    RtlMoveMemory(void* destination, const void* source, SIZE_T length);

namespace tilmora {

std::int32_t CopyRegistryNumber(const std::uint8_t* data) {
    std::int32_t number = 0;
    RtlMoveMemory(&number, data, sizeof number);
    return number;
}

} // namespace tilmora
