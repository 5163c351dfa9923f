/*
 * Parses hex colour text into channels from 0 to 1, and builds and inverts 2D affine transforms.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace engine {

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
    out = White();
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha keeps this 1 when the text has only six digits.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A determinant this close to zero has no usable inverse, so the identity comes back.
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.f / det;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The translation is undone after the linear part, hence -(r * t) rather than plain -t.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine Affine::TRS(Vec2 t, float degrees, Vec2 s) {
    float rad = degrees * Mathf::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

}  // namespace engine
