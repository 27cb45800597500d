#pragma once

// The 3 x 3 Gauss rule on the square -1 <= a, b <= 1: fills the nine points
// (a[g], b[g]) and their weights, in this order with s = sqrt(0.6):
//   g:  0     1     2     3     4     5     6     7     8
//   a:  0     0     s     0    -s     s     s    -s    -s
//   b:  0     s     0    -s     0     s    -s    -s     s
//   w: 64/81 40/81 40/81 40/81 40/81 25/81 25/81 25/81 25/81
// The weights are the doubles nearest to these fractions.
void gauss_3x3(double a[9], double b[9], double weight[9]);
