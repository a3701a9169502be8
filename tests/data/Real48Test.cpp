/*
 * Checks the six-byte real format, both against fixed byte patterns decoded to known values and by
 * encoding then decoding sample values.
 */
#include "data/Real48.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace velmar;

TEST(Real48, DecodesTheDocumentedBytes)
{
    struct Case {
        unsigned char bytes[6];
        double value;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0.0},
        {{0, 1, 2, 3, 4, 0x85}, 0.0},      // exponent 0 is zero whatever follows
        {{129, 0, 0, 0, 0, 0}, 1.0},
        {{129, 0, 0, 0, 0, 0x80}, -1.0},
        {{130, 0, 0, 0, 0, 0x40}, 3.0},    // 2 * 1.5
        {{128, 0, 0, 0, 0, 0}, 0.5},
        {{136, 0, 0, 0, 0, 0x7A}, 250.0}, // 128 * (1 + 0x7A/128)... = 1.953125 * 128
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(DecodeReal48(c.bytes), c.value);
}

TEST(Real48, EncodeRoundTripsWithinTheFormatsPrecision)
{
    for (double v : {0.0, 1.0, -1.0, 54.5, -3.5, 1013.25, 3437.7926, -99.0, 1e-20, 12345678.9}) {
        unsigned char b[6];
        EncodeReal48(v, b);
        const double back = DecodeReal48(b);
        // The allowed error is relative, at 1e-11 of the value. For 0.0 the tolerance is zero, so
        // zero must round-trip exactly.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-11) << v;
    }
    unsigned char one[6];
    // Encoding 1.0 must produce exactly the pattern the decoding table lists for 1.0: 129 followed
    // by five zero bytes.
    EncodeReal48(1.0, one);
    EXPECT_EQ(one[0], 129);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(one[i], 0);
}
