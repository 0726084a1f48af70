#include "export/export_sequence.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "numbers/number_rules.h"

namespace {

std::string Reason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "permiso denegado";
        case EROFS:
            return "el sistema de archivos es de solo lectura";
        case ENOSPC:
        case EDQUOT:
            return "no queda espacio en el disco";
        case ENOENT:
        case ENOTDIR:
            return "la carpeta de destino ya no existe";
        case EISDIR:
        case ENOTEMPTY:
        case EEXIST:
            return "ya existe una carpeta con ese nombre";
        case EFBIG:
            return "el archivo supera el tamaño máximo permitido";
        case EIO:
            return "error de entrada y salida";
        default:
            return std::string("error del sistema (") + std::strerror(error) + ")";
    }
}

std::string Failure(int error) {
    return "No se pudo exportar " + std::string(EXPORT_FILE_NAME) + ": " + Reason(error) + ".";
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The permissions a plainly created file would get.
mode_t CreationMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

ExportRecord FitRecord(std::string_view text) {
    ExportRecord record;
    record.fill(' ');
    text = text.substr(0, record.size());
    std::copy(text.begin(), text.end(), record.begin());
    return record;
}

std::string ExportBytes(const GeneratedSequence& sequence) {
    std::string bytes;
    bytes.reserve(SEQUENCE_LENGTH * EXPORT_RECORD_LENGTH);
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        const ExportRecord record = FitRecord(NumberToText(sequence.uniform[i]) + '\t');
        bytes.append(record.begin(), record.end());
    }
    return bytes;
}

// The records go to a temporary file beside Datos.bdl, flushed to disk and
// then renamed over it: the old file stays whole until the new one is
// complete, and a symbolic link named Datos.bdl is replaced, not followed.
std::optional<std::string> ExportSequence(const GeneratedSequence& sequence,
                                          const std::filesystem::path& directory) {
    const std::string target = (directory / EXPORT_FILE_NAME).string();
    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return Failure(errno);

    int error = 0;
    if (!WriteAll(fd, ExportBytes(sequence)) || fchmod(fd, CreationMode()) != 0 || fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return Failure(error);
    }

    // Make the rename itself durable; the data is already safe if this fails.
    const int directoryFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (directoryFd >= 0) {
        fsync(directoryFd);
        close(directoryFd);
    }
    return std::nullopt;
}
