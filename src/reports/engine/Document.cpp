#include "Document.h"

namespace reports {

int Document::styleIndex(const TextStyle& style) {
    for (size_t i = 0; i < styles.size(); ++i)
        if (styles[i] == style)
            return int(i);
    styles.push_back(style);
    return int(styles.size()) - 1;
}

} // namespace reports
