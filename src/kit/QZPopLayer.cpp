/*
 * Answers a close request by dismissing the pop-up, whatever node is passed.
 */
#include "kit/QZPopLayer.h"

namespace QZUI {

void QZPopLayer::closeView(engine::Node*) {
    dismiss();
}

}  // namespace QZUI
