#pragma once

#include "backend/rest/Observable.h"
#include "shell/ui/Rows.h"

// Rows that come page by page as the user pulls past the end. Pages count from 1, an empty page ends the paging, and a
// failed one is silent and can be pulled for again.
template <class T>
class PagedList : public Rows<T> {
 public:
  using Fetch = std::function<Observable<std::vector<T>>(int page)>;

  PagedList(Fetch fetch, typename Rows<T>::Presenter present) : Rows<T>(std::move(present)), _fetch(std::move(fetch)) {}

  int CurrentPage() const { return _currentPage; }

  // Also drops the answer on its way, so that rows of an old tab or period never appear under the new one.
  void Clear() override {
    _request.Dispose();
    _currentPage = 0;
    _stopLoading = false;
    Rows<T>::Clear();
  }

  void Init() {
    Clear();
    LoadData(1);
  }

  // Starts from a first page that the caller already holds.
  void Init(const std::vector<T>& firstPage) {
    _request.Dispose();
    RenderData(firstPage, 1);
  }

  // The rows shown stay until the answer comes.
  void LoadData(int page) {
    this->IsLoading = true;
    this->NoItems = false;
    _request = _fetch(page).Subscribe([this, page](const std::vector<T>& records) { RenderData(records, page); },
                                      [this](const Failure&) { this->IsLoading = false; });
  }

  void PulledPastEnd() override {
    if (!_stopLoading && _currentPage > 0 && !this->IsLoading) LoadData(_currentPage + 1);
  }

  // Takes out of a page what is shown elsewhere. A page emptied this way does not end the paging.
  std::function<void(std::vector<T>& records, int page)> Sift;
  // Without it an empty page, page 1 included, only ends the paging, and the rows stay.
  bool HasEmptyView = true;

 private:
  void RenderData(std::vector<T> records, int page) {
    _stopLoading = records.empty();
    this->IsLoading = false;
    if (records.empty() && !HasEmptyView) return;
    _currentPage = records.empty() ? page - 1 : page;
    if (Sift) Sift(records, page);
    page == 1 ? this->Set(std::move(records)) : this->Append(records);
    this->NoItems = page == 1 && _stopLoading;
  }

  Fetch _fetch;
  Subscription _request;
  int _currentPage = 0;
  bool _stopLoading = false;
};
