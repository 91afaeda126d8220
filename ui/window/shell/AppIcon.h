#pragma once

#include <QIcon>

namespace dominoes {

// The program's own window icon: a double six standing on a green ground, drawn at every size.
class AppIcon {
public:
    static QIcon Icon();
};

}  // namespace dominoes
