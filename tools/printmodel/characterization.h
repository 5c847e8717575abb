#pragma once
// Reads printing characterization data (CMYK in percent with the measured CIELAB) from a CGATS text such as
// the .ti3 files of the ICC profile packages.

#include <string>
#include <vector>

namespace printmodel {

struct CharacterizationPatch {
    double cmyk[4]; // percent
    double lab[3];  // D50, 2 degree
};

// Empty when the file cannot be read or lacks one of the CMYK_C..CMYK_K and LAB_L..LAB_B fields.
std::vector<CharacterizationPatch> ReadCharacterization(const std::string& path);

} // namespace printmodel
