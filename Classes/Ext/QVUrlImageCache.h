#pragma once

#include <map>

#include "Prelude.h"

namespace Tolvane {

class QVUrlImage;

// Downloads pictures, each URL once at a time, and keeps them as files for three days.
class QVUrlImageCache : public Shared<QVUrlImageCache> {
public:
    // The callback gets the file's path as a String, or none when the download failed: at once when the file is
    // fresh, otherwise later, after those who asked before. It keeps its target alive meanwhile.
    void loadImageAsync(const std::string& url, Callback* callback);
    // Drops the target's first wait for the URL. The download goes on.
    void cancelImageLoad(const std::string& url, const Ref* target);
    // The running download, or none.
    QVUrlImage* getLoader(const std::string& url) const;

    // The files. While the cache is off they are still written, but never trusted.
    static std::string getCachePath(const std::string& url);
    static bool isCacheExpired(const std::string& path);
    // The path of the URL's file, when that is fresh; otherwise none.
    String* initWithCache(const std::string& url) const;
    bool isCacheEnabled() const { return m_isCacheEnabled; }
    void setCacheEnabled(bool enabled) { m_isCacheEnabled = enabled; }
    void markCacheEnabled() { setCacheEnabled(true); }
    void clearCacheEnabled() { setCacheEnabled(false); }

private:
    struct Download {
        RefPtr<QVUrlImage> loader;
        std::vector<RefPtr<Callback>> waiters;
    };

    void imageLoadCompletedCallback(QVUrlImage* image);
    void doLoadCompletedCallback(const std::string& url, Ref* result);

    bool m_isCacheEnabled = true;
    std::map<std::string, Download> m_downloads;
};

}  // namespace Tolvane
