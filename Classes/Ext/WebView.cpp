/*
 * Shows a web page over the scene by calling the Java activity, with a scene node that owns the
 * page's lifetime. WebView::init places the node, then builds the WebViewImpl from the corner in
 * world space; loading and visibility pass through it, and its destructor removes the page. The
 * calls carry no handle to tell one page from another.
 */
#include "Ext/WebView.h"

#include "Ext/JavaClass.h"
#include "Java/Java.h"
#include "Scene/GLView.h"

namespace Tolvane {
namespace {

// Android's values for a view's visibility.
constexpr int kViewVisible = 0;
constexpr int kViewInvisible = 4;

}  // namespace

WebViewImpl::WebViewImpl(Point corner, Size size) {
    const GLView* view = GLView::shared();
    const Size frame = view->getFrameSize();
    const Size design = view->getDesignResolutionSize();
    const Size pixels = size * view->getScale();
    // Android counts y downwards from the top, the scene upwards from the bottom. With a frame of
    // 1080 x 1920 and a design of 540 x 960, corner (20, 900) lands at pixel (40, 120).
    createWebView(static_cast<int>(frame.width / design.width * corner.x),
                  static_cast<int>(frame.height - frame.height / design.height * corner.y),
                  static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

WebViewImpl::~WebViewImpl() {
    removeWebView();
}

void WebViewImpl::loadFile(const std::string& assetName) {
    showWebView("file:///android_asset/" + assetName);
}

void WebViewImpl::setVisible(bool visible) {
    Java::callOnInstance(JavaClass::kMain, "setWebViewVisible", visible ? kViewVisible : kViewInvisible);
}

void WebViewImpl::createWebView(int x, int y, int width, int height) {
    Java::callOnInstance(JavaClass::kMain, "displayWebView", x, y, width, height);
}

void WebViewImpl::showWebView(const std::string& url) {
    Java::callOnInstance(JavaClass::kMain, "updateURL", url);
}

void WebViewImpl::removeWebView() {
    Java::callOnInstance(JavaClass::kMain, "removeWebView");
}

WebView* WebView::create(Point position, Size size, Node* parent, Point cornerOffset) {
    return makeAndInit<WebView>(position, size, parent, cornerOffset);
}

bool WebView::init(Point position, Size size, Node* parent, Point cornerOffset) {
    if (!parent) return false;
    // The node needs its parent and position before convertToWorldSpace below, or the page would
    // be placed without them.
    parent->addChild(this);
    setPosition(position);
    setContentSize(size);
    const Point corner = cornerOffset == Point{} ? Point{0, size.height} : cornerOffset;
    m_impl = std::make_unique<WebViewImpl>(convertToWorldSpace(corner), size);
    return true;
}

void WebView::setVisible(bool visible) {
    Node::setVisible(visible);
    m_impl->setVisible(visible);
}

}  // namespace Tolvane
