// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/system_error_reason.h"

#include <cerrno>
#include <cstring>

// Maps an errno value, passed in so that later calls cannot overwrite it, to a lower-case phrase
// without a final period, ready to be set inside a longer message. Codes that mean the same to a
// student share one case: a full disk (ENOSPC) and a used-up quota (EDQUOT) read alike.
std::string SystemErrorReason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "permiso denegado";
        case EROFS:
            return "el sistema de archivos es de solo lectura";
        case ENOSPC:
        case EDQUOT:
            return "no queda espacio en el disco";
        case ENAMETOOLONG:
            return "el nombre de la carpeta es demasiado largo";
        // ENOTDIR means that some part of the path exists but is not a folder, so the destination
        // cannot be reached either.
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
        case EMFILE:
        case ENFILE:
            return "hay demasiados archivos abiertos";
        default:
            // The leading std::string makes + join text, as two character pointers cannot be
            // added; it also copies strerror's text, which a later call may overwrite.
            return std::string("error del sistema (") + std::strerror(error) + ")";
    }
}
