// A data file: read into a record, or refused with a data file error.
#include <string>
#include <vector>

#include "framework/data/TarvoDataTools.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

struct Record {
    std::string name;
    float score = 0;
    std::vector<int> levels;
    std::vector<std::string> tags;

    void Serialize(Tarvo::Data::Archive& archive) { archive(name, score, levels, tags); }
};

}  // namespace

FUZZ_TARGET(text) {
    using namespace Tarvo::Data;
    Record record;
    try {
        Archive::Reader(std::string(text)).Document(record);
    } catch (const DataFileError&) {
    }
}
