// The digit ranges of the middle-square, middle-product and constant-
// multiplier methods: four digits taken from the middle of a product.
#pragma once

// The four-digit value taken from the product by its range (each closed at
// its lower bound): from 1,000,000 below 100,000,000 the remainder by 10,000
// of the product / 100 rounded; from 100,000 the remainder of the product / 10
// rounded; below 100,000 the product / 10 rounded. A product that is not
// finite, negative, or 100,000,000 or more matches no range and gives 0.
double MiddleDigits(double product);
