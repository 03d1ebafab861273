#include <fwbase/product.h>

CZvStringW Util::Product::GetProductName() { return L"Yuvo"; }
CZvStringW Util::ProductConfig::GetOvanticProductName() { return L"Ovantic " + Product::GetProductName(); }
