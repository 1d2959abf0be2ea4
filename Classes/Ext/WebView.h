#pragma once

#include <memory>

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

// The activity's native web view, which is on the screen for as long as this object lives.
class WebViewImpl {
public:
    // `corner` is the top-left one, in the scene's points.
    WebViewImpl(Point corner, Size size);
    WebViewImpl(const WebViewImpl&) = delete;
    ~WebViewImpl();

    void loadUrl(const std::string& url) { showWebView(url); }
    void loadFile(const std::string& assetName);
    void setVisible(bool visible);

private:
    void createWebView(int x, int y, int width, int height);
    void showWebView(const std::string& url);
    void removeWebView();
};

// A node that holds the place of a web page. The page is drawn over the whole scene, and stays where it was created.
class WebView : public Node {
public:
    // Adds the node to the parent. The page's top-left corner is the node's, or `cornerOffset` in the node's space
    // when that is not zero.
    static WebView* create(Point position, Size size, Node* parent, Point cornerOffset = {});
    using Node::init;
    bool init(Point position, Size size, Node* parent, Point cornerOffset);

    void loadUrl(const std::string& url) { m_impl->loadUrl(url); }
    void loadFile(const std::string& assetName) { m_impl->loadFile(assetName); }
    void setVisible(bool visible) override;

private:
    std::unique_ptr<WebViewImpl> m_impl;
};

}  // namespace Tolvane
