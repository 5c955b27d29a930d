#include "kit/QZPopLayer.h"

namespace QZUI {

QZPopLayer* QZPopLayer::create() {
    return engine::createNode<QZPopLayer>();
}

QZPopLayer* QZPopLayer::create(std::initializer_list<engine::Node*> children) {
    return engine::createNodeWith<QZPopLayer>(&QZPopLayer::initWithChildren, children);
}

QZPopLayer* QZPopLayer::create(engine::Node* child) {
    return create({child});
}

QZPopLayer* QZPopLayer::create(const char* backgroundFile, engine::Node* scene, const char* titleBackgroundFile,
                               const char* backNormal, const char* backSelected, const char* closeNormal,
                               const char* closeSelected, const char* iconFile) {
    QZPopLayer* layer = create();
    if (!layer) return nullptr;
    layer->buildPanel(
        {backgroundFile, scene, titleBackgroundFile, backNormal, backSelected, closeNormal, closeSelected, iconFile});
    return layer;
}

bool QZPopLayer::init() {
    return initWithChildren({});
}

bool QZPopLayer::initWithChildren(std::initializer_list<engine::Node*> children) {
    return ModalLayer::initWithChildren(kit::kDesignSize, children);
}

void QZPopLayer::closeView(engine::Node*) {
    dismiss();
}

}  // namespace QZUI
