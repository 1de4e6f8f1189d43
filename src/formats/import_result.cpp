// The failed import.
#include "formats/import_result.h"

#include <utility>

namespace vorlay::formats {

ImportResult ImportError(std::string message) {
  ImportResult result;
  result.error = std::move(message);
  return result;
}

}  // namespace vorlay::formats
