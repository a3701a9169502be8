#pragma once
// The 6-byte real used by the station record files and the coastline files.
#include <cstdint>

namespace velmar {

// Byte 0: exponent with bias 129 (0 means zero); bytes 1..5: 39-bit fraction,
// least significant byte first; top bit of byte 5: sign.
double DecodeReal48(const unsigned char* p);

// Nearest Real48 to value (fraction rounded to nearest, ties to even).
// Values too small for the format become 0; too large ones saturate.
void EncodeReal48(double value, unsigned char* out);

} // namespace velmar
