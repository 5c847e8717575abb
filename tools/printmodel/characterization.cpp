/*
 * Parses a CGATS text line by line into patches. Header lines are skipped until BEGIN_DATA_FORMAT
 * or BEGIN_DATA; the format block maps each wanted field name to its word position, and each data
 * row then yields one patch read from those positions. A data row that lacks a mapped field or
 * holds a non-numeric value empties the whole result.
 */
#include "characterization.h"

#include <fstream>
#include <locale>
#include <sstream>

namespace printmodel {

std::vector<CharacterizationPatch> ReadCharacterization(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return {};
    static const char* const kFields[7] = {"CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K", "LAB_L", "LAB_A", "LAB_B"};
    int column[7] = {-1, -1, -1, -1, -1, -1, -1};
    int formatIndex = 0; // the field names may run over several lines
    std::vector<CharacterizationPatch> patches;
    enum { Header, Format, Data } state = Header;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream stream(line);
        std::vector<std::string> words;
        for (std::string w; stream >> w;)
            words.push_back(w);
        if (words.empty())
            continue;
        if (state == Header) {
            if (words[0] == "BEGIN_DATA_FORMAT")
                state = Format;
            else if (words[0] == "BEGIN_DATA")
                state = Data;
            continue;
        }
        if (state == Format) {
            // Returning to Header lets the BEGIN_DATA that follows switch to Data.
            if (words[0] == "END_DATA_FORMAT") {
                state = Header;
                continue;
            }
            for (const std::string& name : words) {
                for (int c = 0; c < 7; ++c)
                    if (name == kFields[c])
                        column[c] = formatIndex;
                // A name listed twice keeps its last position.
                ++formatIndex;
            }
            continue;
        }
        // A file without END_DATA is read to its end.
        if (words[0] == "END_DATA")
            break;
        CharacterizationPatch patch{};
        for (int c = 0; c < 7; ++c) {
            // A field never named in the format keeps -1 and fails here.
            if (column[c] < 0 || column[c] >= static_cast<int>(words.size()))
                return {};
            const std::string& word = words[static_cast<size_t>(column[c])];
            // Numbers in the C locale, whatever the program's locale is.
            std::istringstream number(word);
            number.imbue(std::locale::classic());
            double v = 0;
            // The peek test rejects trailing text, so "12.5%" fails.
            if (!(number >> v) || number.peek() != std::char_traits<char>::eof())
                return {};
            (c < 4 ? patch.cmyk[c] : patch.lab[c - 4]) = v;
        }
        patches.push_back(patch);
    }
    return patches;
}

} // namespace printmodel
