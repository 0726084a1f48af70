#include "lab/export_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "export/export_sequence.h"
#include "lab/visible_text.h"

std::optional<std::string> WriteExportFile(std::span<const double> values, const std::string& path) {
    GeneratedSequence sequence;
    const std::size_t count = std::min<std::size_t>(values.size(), SEQUENCE_LENGTH);
    std::copy_n(values.begin(), count, sequence.uniform.begin() + 1);

    const std::filesystem::path target(path);
    std::error_code error;
    std::filesystem::path directory;
    if (std::filesystem::is_directory(target, error)) {
        directory = target;
    } else if (target.filename() == EXPORT_FILE_NAME) {
        directory = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    } else {
        return "--bdl " + VisibleText(path, 200) + ": el archivo debe llamarse " + std::string(EXPORT_FILE_NAME) +
               " (o dé la carpeta donde escribirlo)";
    }
    if (const std::optional<std::string> failure = ExportSequence(sequence, directory))
        return "--bdl " + VisibleText(path, 200) + ": " + *failure;
    return std::nullopt;
}
