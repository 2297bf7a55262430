// Feeds arbitrary files to both .SYX readers: they must stay inside the file and hand out data
// bytes of 0..127 only, and a tone they took must build into a dump of the right length.
#include "core/sysex_codec.h"
#include "core/syx_format.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t tone[59] = {};
    uint8_t patch[9] = {};
    for (const SyxMessage& m : scan_jx8p_file(data, size)) {
        for (size_t i = 0; i < 59; ++i) {
            if (m.tone[i] > 127)
                __builtin_trap();
            tone[i] = m.tone[i];
        }
        for (size_t k = 0; k < 7; ++k) {
            if (m.patch[k] > 127)
                __builtin_trap();
            patch[k] = m.patch[k];
        }
    }
    const auto dump = Hex_To_Bytes(jx8p_dump_text(jx8p_file_headers(1), tone, patch));
    if (dump.size() != Jx8p_File_Size)
        __builtin_trap();

    const JunoFile juno = read_juno_file(data, size);
    uint8_t juno_tone[49] = {};
    for (size_t i = 0; i < 49; ++i) {
        if (juno.tone[i] > 127)
            __builtin_trap();
        juno_tone[i] = juno.tone[i];
    }
    const auto juno_dump =
        Hex_To_Bytes(juno_dump_text(sysex_headers(Synth::AlphaJuno, 16), juno_tone));
    if (juno_dump.size() != Juno_File_Size)
        __builtin_trap();
    return 0;
}
