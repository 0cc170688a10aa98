/*
 * Finds the parent of a path from its text alone.
 */
#include "host/utility/path.h"

#include <filesystem>

namespace KELVOR::ORBEX::FileSystem {

// "/a/b" gives "/a", "/a/b/" gives "/a/b", and a bare name gives an empty path.
QxPath QxPath::Parent() const { return QxPath(std::filesystem::path(path_).parent_path().c_str()); }

}  // namespace KELVOR::ORBEX::FileSystem
