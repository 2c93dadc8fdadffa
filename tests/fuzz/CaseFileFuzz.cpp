// The case file reader: the input is a case file as a user, a script, a newer version or a cut
// download may have left it. What is read is written back, and the written text reads back as
// the same case and is written again to the same bytes.
#include "FuzzCheck.h"

#include "pages/case/CaseJson.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<TCase> read = CaseFromJson(bytes, error);
    if (!read) {
        Require(!error.isEmpty(), "a refused case file is named with its fault");
        Require(ShowsNoControlCharacter(error), "a message shows no control character", error);
        return 0;
    }
    const QByteArray written = CaseToJson(*read);
    const std::optional<TCase> again = CaseFromJson(written, error);
    Require(again.has_value(), "a written case file reads back", error);
    Require(*again == *read, "a case file reads back as it was read", QString::fromUtf8(written));
    Require(CaseToJson(*again) == written, "a case is written again to the same bytes",
            QString::fromUtf8(written));
    return 0;
}
