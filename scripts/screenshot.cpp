// screenshot: draws a text screen as the PC shows it, into a PNG file.
//
//   screenshot SCREEN ATTRIBUTES FONT OUT.png [COMMAND]
//
// SCREEN and ATTRIBUTES are what sim_run writes after a run on the
// simulated PC: the rows of characters, and for each row two hex digits of
// attribute per cell followed by a last line "cursor ROW COLUMN". FONT is
// an 8-pixel-wide PSF1 console font in the PC's code page 437, gzipped or
// not. The picture is the whole 80 x 25 screen in the sixteen VGA colours,
// with the cursor as the PC draws it, a line under its cell. COMMAND, such
// as the DOS prompt and the command that started the run, is drawn in light
// grey on the first row, where it stood before the run's first line break;
// that row must be blank on the screen.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <zlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int columns = 80;
constexpr int rows = 25;
constexpr int cellWidth = 8;

[[noreturn]] void fail(const std::string& why) {
    fprintf(stderr, "screenshot: %s\n", why.c_str());
    exit(1);
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Font {
    int height = 0;
    std::vector<uint8_t> glyphs;  // 256 glyphs of `height` rows, one byte a row
};

Font readPsf1(const std::string& path) {
    gzFile in = gzopen(path.c_str(), "rb");  // reads plain files as they are
    if (in == nullptr) fail("cannot read " + path);
    std::vector<uint8_t> data;
    uint8_t buffer[4096];
    for (int n; (n = gzread(in, buffer, sizeof buffer)) > 0;) data.insert(data.end(), buffer, buffer + n);
    gzclose(in);
    if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) fail(path + " is not a PSF1 font");
    Font font;
    font.height = data[3];
    size_t size = 256u * font.height;
    if (font.height == 0 || data.size() < 4 + size) fail(path + " is cut short");
    font.glyphs.assign(data.begin() + 4, data.begin() + 4 + static_cast<long>(size));
    return font;
}

// The sixteen colours of the VGA text modes, by attribute nibble.
const uint8_t palette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

void putBig32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void chunk(std::string& png, const char* type, const std::string& data) {
    putBig32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    putBig32(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                              static_cast<uInt>(body.size()))));
}

// An 8-bit palette PNG of the pixels, each a colour number 0..15.
std::string encodePng(const std::vector<uint8_t>& pixels, int width, int height) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        raw.append(reinterpret_cast<const char*>(&pixels[static_cast<size_t>(y) * width]), static_cast<size_t>(width));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        fail("compression failed");
    packed.resize(packedSize);

    std::string header;
    putBig32(header, static_cast<uint32_t>(width));
    putBig32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, no filter, no interlace
    std::string colours;
    for (const auto& c : palette) colours.append(reinterpret_cast<const char*>(c), 3);

    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "PLTE", colours);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    fail(std::string("bad attribute digit ") + c);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) fail("usage: screenshot SCREEN ATTRIBUTES FONT OUT.png [COMMAND]");
    std::vector<std::string> text = readLines(argv[1]);
    if (argc == 6) {
        if (text.empty() || !text[0].empty()) fail("the first row is not blank: no room for the command");
        text[0] = std::string(argv[5]).substr(0, columns);
    }
    std::vector<std::string> attributes = readLines(argv[2]);
    Font font = readPsf1(argv[3]);
    if (attributes.empty() || attributes.back().rfind("cursor ", 0) != 0) fail("no cursor line in " + std::string(argv[2]));
    int cursorRow = -1, cursorColumn = -1;
    std::istringstream(attributes.back().substr(7)) >> cursorRow >> cursorColumn;
    attributes.pop_back();

    int width = columns * cellWidth, height = rows * font.height;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            uint8_t character = r < static_cast<int>(text.size()) && c < static_cast<int>(text[r].size())
                                    ? static_cast<uint8_t>(text[r][c]) : ' ';
            uint8_t attribute = 0x07;  // a cell never written
            if (r < static_cast<int>(attributes.size()) && attributes[r].size() >= 2u * columns)
                attribute = static_cast<uint8_t>(hexDigit(attributes[r][2 * c]) << 4 | hexDigit(attributes[r][2 * c + 1]));
            uint8_t foreground = attribute & 0x0F, background = (attribute >> 4) & 0x07;  // bit 7 blinks
            for (int y = 0; y < font.height; ++y) {
                uint8_t bits = font.glyphs[static_cast<size_t>(character) * font.height + y];
                bool cursorLine = r == cursorRow && c == cursorColumn && y >= font.height - 2;
                for (int x = 0; x < cellWidth; ++x) {
                    bool on = (bits & (0x80 >> x)) != 0 || cursorLine;
                    pixels[static_cast<size_t>(r * font.height + y) * width + c * cellWidth + x] = on ? foreground : background;
                }
            }
        }
    }
    std::string png = encodePng(pixels, width, height);
    std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (!out) fail(std::string("cannot write ") + argv[4]);
    return 0;
}
