// Any byte string given to the .SEQ reader: no crash, and what it accepts survives a rewrite.
#include "sequencer/sequence_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = Seq_Parse(data, size);
    if (!image)
        return 0;
    const int tempo = Seq_Tempo_From_Byte(image->tempo);
    const int range = Seq_Range_From_Base(image->base_note);
    const int trans = Seq_Trans_From_Base(image->base_note);
    if (tempo < 1 || tempo > 120 || range < 0 || range > 4 || trans < 0 || trans > 12 ||
        Seq_Interval(tempo) <= 0)
        std::abort();
    const auto bytes = Seq_Build(*image);
    const auto again = Seq_Parse(bytes.data(), bytes.size());
    if (!again || again->tempo != image->tempo || again->base_note != image->base_note ||
        again->cells != image->cells)
        std::abort();
    return 0;
}
